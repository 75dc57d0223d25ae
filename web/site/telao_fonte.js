// "Telão": a second window for the track's TV (telao.html), fed by this page with the view on show
// as a leaderboard (from the view's CSV, the core's figures) and its report page. When a followed
// file brings a new version, the race that changed is sent first.
'use strict';

(function () {
  const J = window.Janela;
  const BT_Telao = document.getElementById('BT_Telao');
  const TX_Atualizado = document.getElementById('TX_Atualizado');
  const decodificador = new TextDecoder('windows-1252');
  const utf8 = new TextDecoder('utf-8');
  let telao = null;
  // The version last sent (the loaded bytes) and each race view's CSV in it.
  let bytesEnviados = null;
  let csvs = new Map();

  // RFC 4180 lines with ";" between fields, as the data files are written.
  function lerCsv(texto) {
    const linhas = [];
    let campo = '';
    let linha = [];
    let aspas = false;
    for (let i = texto.charCodeAt(0) === 0xfeff ? 1 : 0; i < texto.length; ++i) {
      const c = texto[i];
      if (aspas) {
        if (c === '"' && texto[i + 1] === '"') {
          campo += '"';
          ++i;
        } else if (c === '"') {
          aspas = false;
        } else {
          campo += c;
        }
      } else if (c === '"') {
        aspas = true;
      } else if (c === ';') {
        linha.push(campo);
        campo = '';
      } else if (c === '\n') {
        linha.push(campo.replace(/\r$/, ''));
        linhas.push(linha);
        linha = [];
        campo = '';
      } else {
        campo += c;
      }
    }
    return linhas;
  }

  // The leaderboard of a view: position, number, pilot, laps, gap to the leader, best lap and the
  // colours of the lane it was driven on.
  function classificacao(gerador, visao, fendas) {
    const [cabecalho, ...linhas] = lerCsv(utf8.decode(gerador.csv(visao)));
    const coluna = (...nomes) => cabecalho.findIndex((nome) => nomes.includes(nome));
    const [pos, num, nome, voltas, melhor, fenda, diferenca] = [coluna('Posição'), coluna('Número'), coluna('Piloto'),
      coluna('Total', 'Voltas'), coluna('Melhor Volta', 'Melhor'), coluna('Fenda da Melhor', 'Fenda'), coluna('Diferença')];
    const lider = linhas.length > 0 ? Number(linhas[0][voltas]) : 0;
    return linhas.map((campos, i) => {
      const cor = fendas.get(campos[fenda]);
      return {
        posicao: campos[pos],
        numero: campos[num],
        nome: campos[nome],
        voltas: campos[voltas],
        diferenca: diferenca >= 0 ? (i === 0 ? '' : '+' + campos[diferenca]) : (i === 0 ? '' : String(Number(campos[voltas]) - lider)),
        melhor: campos[melhor],
        cor: cor ? cor.cor : '',
        corTexto: cor ? cor.cor_texto : '',
      };
    });
  }

  // The view on show, unless a new version of the followed file changed a race: that race then,
  // until the user picks a view.
  let prioridade = null;
  let arquivoEnviado = '';
  function visaoParaMostrar(gerador) {
    const estado = J.estado;
    if (estado.bytes !== bytesEnviados) {
      const visoes = Array.from(document.querySelectorAll('#Painel_Auxiliar button'), (b) => Number(b.dataset.visao));
      const novos = new Map(visoes.filter((v) => v >= 0).map((v) => [v, utf8.decode(gerador.csv(v))]));
      const mesmaCorrida = bytesEnviados !== null && estado.arquivo === arquivoEnviado;
      const mudou = visoes.find((v) => v >= 0 && csvs.has(v) && csvs.get(v) !== novos.get(v));
      prioridade = mesmaCorrida && mudou !== undefined ? mudou : null;
      csvs = novos;
      bytesEnviados = estado.bytes;
      arquivoEnviado = estado.arquivo;
    }
    return prioridade ?? estado.visaoAtual;
  }

  function enviar() {
    const gerador = J.gerador();
    const estado = J.estado;
    if (!telao || telao.closed || !gerador || !estado.carregada || estado.visaoAtual === J.VISAO_NENHUMA) {
      return;
    }
    const visao = visaoParaMostrar(gerador);
    const evento = JSON.parse(utf8.decode(gerador.json()));
    const fendas = new Map(evento.fendas.map((f) => [f.nome, f]));
    const botao = Array.from(document.querySelectorAll('#Painel_Auxiliar button')).find((b) => Number(b.dataset.visao) === visao);
    telao.postMessage({
      tipo: 'telao',
      visao,
      evento: `${evento.evento.data} -- ${evento.evento.nome}`,
      titulo: botao ? botao.textContent : '',
      linhas: classificacao(gerador, visao, fendas),
      pagina: decodificador.decode(gerador.pagina(visao, J.opcoes(), false)),
      atualizado: TX_Atualizado.textContent,
      seguindo: TX_Atualizado.textContent !== '',
    }, '*');
  }

  BT_Telao.addEventListener('click', () => {
    telao = window.open('telao.html', 'gr-telao');
  });
  window.addEventListener('message', (evento) => {
    if (telao && evento.source === telao && evento.data && evento.data.tipo === 'telao-pronto') {
      enviar();
    }
  });
  document.getElementById('Painel_Auxiliar').addEventListener('click', () => {
    prioridade = null;
    enviar();
  });
  J.aoMudar.push(() => {
    BT_Telao.disabled = !(J.estado.carregada && J.estado.campeonato === null);
    enviar();
  });
})();
